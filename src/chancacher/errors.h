// chancacher/errors.h: the fixed errors of package chancacher.
#pragma once

#include "core/error.h"

namespace chancacher {

// A cache path that exists but is not a directory (the cause of the error
// NewChanCacher returns then).
inline const core::Error ErrInvalidCachePath{"Invalid cache path"};
// Another holder (this process or another) has the cache directory's lock.
inline const core::Error ErrCacheLocked{"could not get file lock!"};
// A cache file written in another format (version or value type); it is left
// untouched.
inline const core::Error ErrForeignCacheFile{"cache file has an unknown format"};
// A cache file could not be read; its records stay on disk for the next start.
inline const core::Error ErrCacheRead{"cache file read failed"};
// A value could not be encoded or written to the cache; it is lost.
inline const core::Error ErrValueLost{"value could not be cached and was lost"};
// A damaged region of a cache file was skipped.
inline const core::Error ErrCacheDamaged{"damaged cache record skipped"};

}  // namespace chancacher
