package flock

import (
	"os"
	"time"
)

// The operations of the system's flock call.
const (
	lockShared    = 1
	lockExclusive = 2
	lockNonBlock  = 4
	lockRelease   = 8
)

// flockFd applies operation how to the open file fd: busy when another
// holder keeps it from taking the lock at once (LOCK_NB given), reopen when
// the descriptor failed (EIO or EBADF) and may be opened again, msg the
// system's text of any other failure (empty on success). A native: it never
// waits.
func flockFd(fd int, how int) (busy bool, reopen bool, msg string)

// flockError is a failure of the system's flock call.
type flockError struct {
	msg string
}

func (e *flockError) Error() string { return e.msg }

// errBadDescriptor stands for a failure after which the file is opened again.
var errBadDescriptor = &flockError{"bad file descriptor"}

// Lock is a blocking call to take an exclusive lock of the file; it waits
// until no other holder keeps it. It returns at once when the Flock holds
// the exclusive lock already. A shared lock the Flock holds may be turned
// into the exclusive one on some systems, and Unlock then releases both.
//
// The wait is a series of attempts that do not block, further and further
// apart (up to 64ms), so that a program that is stopped while it waits
// stops at once.
func (f *Flock) Lock() error {
	return f.lock(&f.l, lockExclusive)
}

// RLock is a blocking call to take a shared lock of the file; it waits
// until no holder of an exclusive lock keeps it. It returns at once when the
// Flock holds the shared lock already.
func (f *Flock) RLock() error {
	return f.lock(&f.r, lockShared)
}

func (f *Flock) lock(locked *bool, how int) error {
	f.m.Lock()
	defer f.m.Unlock()
	if *locked {
		return nil
	}
	if f.fh == nil {
		if err := f.setFh(); err != nil {
			return err
		}
		defer f.ensureFhState()
	}
	pause := time.Millisecond
	retried := false
	for {
		busy, err := f.attempt(how, &retried)
		if err != nil {
			return err
		}
		if !busy {
			*locked = true
			return nil
		}
		time.Sleep(pause)
		if pause < 64*time.Millisecond {
			pause *= 2
		}
	}
}

// attempt tries once to take the lock without waiting; a descriptor that
// failed is opened again and tried once more (once per call of the caller,
// through retried).
func (f *Flock) attempt(how int, retried *bool) (busy bool, err error) {
	for {
		busy, reopen, msg := flockFd(int(f.fh.Fd()), how|lockNonBlock)
		if msg == "" {
			return busy, nil
		}
		if !reopen || *retried {
			return false, &flockError{msg}
		}
		*retried = true
		again, rerr := f.reopenFDOnError(errBadDescriptor)
		if rerr != nil {
			return false, rerr
		}
		if !again {
			return false, &flockError{msg}
		}
	}
}

// Unlock releases the lock the Flock holds, shared or exclusive, and closes
// the file. It does nothing when the Flock holds no lock.
func (f *Flock) Unlock() error {
	f.m.Lock()
	defer f.m.Unlock()
	if (!f.l && !f.r) || f.fh == nil {
		return nil
	}
	if _, _, msg := flockFd(int(f.fh.Fd()), lockRelease); msg != "" {
		return &flockError{msg}
	}
	f.fh.Close()
	f.l, f.r = false, false
	f.fh = nil
	return nil
}

// TryLock takes an exclusive lock of the file if no other holder keeps it,
// without waiting: true when the Flock holds the lock (also when it held it
// already), false with a nil error when another holder keeps it.
func (f *Flock) TryLock() (bool, error) {
	return f.try(&f.l, lockExclusive)
}

// TryRLock takes a shared lock of the file if no holder of an exclusive
// lock keeps it, without waiting; its results are those of TryLock.
func (f *Flock) TryRLock() (bool, error) {
	return f.try(&f.r, lockShared)
}

func (f *Flock) try(locked *bool, how int) (bool, error) {
	f.m.Lock()
	defer f.m.Unlock()
	if *locked {
		return true, nil
	}
	if f.fh == nil {
		if err := f.setFh(); err != nil {
			return false, err
		}
		defer f.ensureFhState()
	}
	retried := false
	busy, err := f.attempt(how, &retried)
	if err != nil || busy {
		return false, err
	}
	*locked = true
	return true, nil
}

// reopenFDOnError opens the file again, read and write, after its
// descriptor failed, when the file's mode allows its owner both: true when
// the lock is then to be tried again.
func (f *Flock) reopenFDOnError(err error) (bool, error) {
	if err != errBadDescriptor {
		return false, nil
	}
	st, serr := f.fh.Stat()
	if serr != nil || st.Mode()&0600 != 0600 {
		return false, nil
	}
	f.fh.Close()
	f.fh = nil
	fh, oerr := os.OpenFile(f.path, os.O_CREATE|os.O_RDWR, os.FileMode(0600))
	if oerr != nil {
		return false, oerr
	}
	f.fh = fh
	return true, nil
}
