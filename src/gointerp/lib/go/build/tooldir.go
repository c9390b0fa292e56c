package build

import (
	"path/filepath"
	"runtime"
)

// getToolDir gives where the gc toolchain of GOROOT keeps its tools; empty
// when GOROOT is not set (the interpreter has no Go tree of its own).
func getToolDir() string {
	root := runtime.GOROOT()
	if root == "" {
		return ""
	}
	return filepath.Join(root, "pkg", "tool", runtime.GOOS+"_"+runtime.GOARCH)
}
