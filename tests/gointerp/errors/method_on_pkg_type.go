package main

import "strings"

func (b *strings.Builder) Extra() {}

func main() {}
