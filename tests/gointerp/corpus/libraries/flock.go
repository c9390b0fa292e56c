// Advisory file locks: two Flocks of one file (each its own open file)
// exclude each other; shared locks go together; a blocked Lock waits until
// the holder unlocks; the context variants give up when their context ends.
package main

import (
	"context"
	"fmt"
	"os"
	"path/filepath"
	"time"

	"varnetta/lib/flock"
)

func main() {
	dir, err := os.MkdirTemp("", "flock")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	p := filepath.Join(dir, "lock")
	a, b := flock.New(p), flock.NewFlock(p)
	fmt.Println(a.Path() == p, a.String() == p, a.Locked(), a.RLocked())

	ok, err := a.TryLock()
	fmt.Println("a exclusive:", ok, err, a.Locked())
	_, statErr := os.Stat(p)
	fmt.Println("file made:", statErr == nil)
	ok, err = a.TryLock()
	fmt.Println("a again:", ok, err)
	ok, err = b.TryLock()
	fmt.Println("b exclusive:", ok, err, b.Locked())
	ok, err = b.TryRLock()
	fmt.Println("b shared:", ok, err, b.RLocked())
	fmt.Println("a unlock:", a.Unlock(), a.Locked())
	fmt.Println("a unlock again:", a.Unlock())

	ok, err = a.TryRLock()
	fmt.Println("a shared:", ok, err)
	ok, err = b.TryRLock()
	fmt.Println("b shared:", ok, err)
	c := flock.New(p)
	ok, err = c.TryLock()
	fmt.Println("c exclusive:", ok, err)
	fmt.Println(a.Unlock(), b.Unlock())

	// A blocked Lock waits for the holder.
	fmt.Println("c lock:", c.Lock(), c.Locked())
	done := make(chan error)
	go func() { done <- a.Lock() }()
	select {
	case <-done:
		fmt.Println("a locked while c holds it")
	case <-time.After(50 * time.Millisecond):
		fmt.Println("a waits")
	}
	fmt.Println("c unlock:", c.Unlock())
	fmt.Println("a lock:", <-done, a.Locked())

	// The context variants retry until their context ends.
	ctx, cancel := context.WithTimeout(context.Background(), 30*time.Millisecond)
	ok, err = b.TryLockContext(ctx, 5*time.Millisecond)
	cancel()
	fmt.Println("b with a deadline:", ok, err)
	ctx, cancel = context.WithCancel(context.Background())
	cancel()
	ok, err = b.TryRLockContext(ctx, time.Millisecond)
	fmt.Println("b cancelled:", ok, err)
	fmt.Println(a.Close(), a.Locked())
	ok, err = b.TryLockContext(context.Background(), time.Millisecond)
	fmt.Println("b after a closed:", ok, err)
	fmt.Println(b.Close())

	// A lock in a folder that does not exist.
	d := flock.New(filepath.Join(dir, "no", "lock"))
	ok, err = d.TryLock()
	fmt.Println(ok, os.IsNotExist(err))
	fmt.Println(d.Lock() != nil, d.RLock() != nil)
}
