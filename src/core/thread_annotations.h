// core/thread_annotations.h: clang's thread-safety attributes as macros.
//
// Members a mutex guards are declared GUARDED_BY(mu_) (PT_GUARDED_BY for what
// a guarded pointer points to); functions that expect a lock to be held say
// REQUIRES(mu_), those that take it themselves EXCLUDES(mu_). clang checks
// them with -Wthread-safety (the test command runs that check through
// scripts/clangcheck.py); other compilers see nothing.
//
// The lock types these attributes know are core::Mutex, core::SharedMutex and
// their scoped locks in core/mutex.h: std::mutex itself carries no
// annotations in libstdc++.
//
// A lambda that runs with a lock held (a condition variable's predicate) is
// checked on its own: spell what it holds, `[&]() REQUIRES(mu_) { ... }`.
#pragma once

#if defined(__clang__)
#define VARNETTA_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define VARNETTA_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) VARNETTA_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY VARNETTA_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) VARNETTA_THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) VARNETTA_THREAD_ANNOTATION(pt_guarded_by(x))
#define ACQUIRED_BEFORE(...) VARNETTA_THREAD_ANNOTATION(acquired_before(__VA_ARGS__))
#define ACQUIRED_AFTER(...) VARNETTA_THREAD_ANNOTATION(acquired_after(__VA_ARGS__))
#define REQUIRES(...) VARNETTA_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define REQUIRES_SHARED(...) VARNETTA_THREAD_ANNOTATION(requires_shared_capability(__VA_ARGS__))
#define ACQUIRE(...) VARNETTA_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define ACQUIRE_SHARED(...) VARNETTA_THREAD_ANNOTATION(acquire_shared_capability(__VA_ARGS__))
#define RELEASE(...) VARNETTA_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define RELEASE_SHARED(...) VARNETTA_THREAD_ANNOTATION(release_shared_capability(__VA_ARGS__))
#define RELEASE_GENERIC(...) VARNETTA_THREAD_ANNOTATION(release_generic_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) VARNETTA_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define TRY_ACQUIRE_SHARED(...) VARNETTA_THREAD_ANNOTATION(try_acquire_shared_capability(__VA_ARGS__))
#define EXCLUDES(...) VARNETTA_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ASSERT_CAPABILITY(x) VARNETTA_THREAD_ANNOTATION(assert_capability(x))
#define ASSERT_SHARED_CAPABILITY(x) VARNETTA_THREAD_ANNOTATION(assert_shared_capability(x))
#define RETURN_CAPABILITY(x) VARNETTA_THREAD_ANNOTATION(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS VARNETTA_THREAD_ANNOTATION(no_thread_safety_analysis)
