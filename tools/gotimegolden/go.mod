module varnetta/tools/gotimegolden

go 1.19
