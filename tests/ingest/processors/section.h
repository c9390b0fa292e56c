// A preprocessor section from the text of its body, as the configuration
// reader fills it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ingest/config/load.h"
#include "ingest/config/variable.h"
#include "inibind/inibind.h"

namespace ingest::processors::testing {

struct sectionFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(sectionFile, INIBIND_FIELD(Preprocessor))

inline config::VariableConfig section(const std::string& body) {
  sectionFile f;
  core::Error err = config::LoadConfigBytes(&f, "[Preprocessor \"p\"]\n" + body);
  EXPECT_FALSE(err) << err.Message();
  if (!f.Preprocessor) return {};
  return *f.Preprocessor->Find("p");
}

}  // namespace ingest::processors::testing
