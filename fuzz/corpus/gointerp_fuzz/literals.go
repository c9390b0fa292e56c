package p

var s = []string{"a\n", `b`, "\u00e9"}
var r = '\x41' + 0x1p-2i
