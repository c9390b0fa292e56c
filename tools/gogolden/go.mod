module varnetta/tools/gogolden

go 1.19
