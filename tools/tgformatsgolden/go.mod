module varnetta/tools/tgformatsgolden

go 1.19
