module inigolden

go 1.19
