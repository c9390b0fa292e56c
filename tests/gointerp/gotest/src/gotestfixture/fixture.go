// Package gotestfixture is the package gotest's own test runs the tests of.
package gotestfixture

func Double(x int) int { return 2 * x }

func half(x int) int { return x / 2 }
