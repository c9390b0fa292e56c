package main

import (
	"fmt"
	foo
)
