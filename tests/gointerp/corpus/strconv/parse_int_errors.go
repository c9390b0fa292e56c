package main

import (
	"errors"
	"fmt"
	"strconv"
)

func main() {
	inputs := []struct {
		s    string
		base int
		bits int
	}{{"42", 10, 64}, {"-42", 10, 8}, {"128", 10, 8}, {"-129", 10, 8}, {"0x1f", 0, 64}, {"0b101", 0, 8},
		{"0o17", 0, 64}, {"017", 0, 64}, {"1_000", 0, 64}, {"1_000", 10, 64}, {"ff", 16, 64}, {"zz", 36, 64},
		{"", 10, 64}, {" 1", 10, 64}, {"9223372036854775808", 10, 64}, {"12a", 10, 64}, {"+5", 10, 64}, {"7", 1, 64},
		{"x", 10, 65}, {"x", 10, -1}, {"x", 10, 0}, {"_1", 10, 64}, {"-", 10, 64}, {"+", 10, 8}, {"-x", 10, 64}}
	for _, in := range inputs {
		v, err := strconv.ParseInt(in.s, in.base, in.bits)
		fmt.Println(v, err)
	}
	for _, s := range []string{"255", "256", "-1", "18446744073709551615", "18446744073709551616"} {
		v, err := strconv.ParseUint(s, 10, 64)
		v8, err8 := strconv.ParseUint(s, 10, 8)
		fmt.Println(v, err, v8, err8)
	}
	_, err := strconv.ParseInt("sshd", 10, 64)
	fmt.Println(errors.Is(err, strconv.ErrSyntax), err.(*strconv.NumError).Func, err.(*strconv.NumError).Num)
	n, err := strconv.Atoi("x9")
	fmt.Println(n, err)
	ne := err.(*strconv.NumError)
	fmt.Println(ne.Func, ne.Num, ne.Err, ne.Err == strconv.ErrSyntax)
	_, err = strconv.Atoi("99999999999999999999")
	fmt.Println(err, err.(*strconv.NumError).Err == strconv.ErrRange)
}
