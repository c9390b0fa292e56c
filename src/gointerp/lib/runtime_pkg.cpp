// Package runtime: the interface of the run-time panics' errors, and
// SetFinalizer. Their
// types (index and slice bounds, division by zero, nil dereference, failed
// type assertion, ...) are the interpreter's own, with RuntimeError methods.
#include "gointerp/lib/std.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kRuntimeSource = R"(package runtime

type Error interface {
	error
	RuntimeError()
}

// SetFinalizer does nothing: the interpreter's heap frees a value when its
// last reference goes, without finalizers.
func SetFinalizer(obj any, finalizer any) {}
)";

}  // namespace

native::Package RuntimePackage() { return {"runtime", std::string(kRuntimeSource), {}}; }

}  // namespace gointerp::lib
