package main

import (
	"errors"
	"fmt"
	"strconv"
)

func parseAll(in []string) ([]int, error) {
	var out []int
	var errs []error
	for _, s := range in {
		n, err := strconv.Atoi(s)
		if err != nil {
			errs = append(errs, fmt.Errorf("item %q: %w", s, err))
			continue
		}
		out = append(out, n)
	}
	if len(errs) > 0 {
		return out, errs[0]
	}
	return out, nil
}

func main() {
	out, err := parseAll([]string{"1", "x", "3", "y"})
	fmt.Println(out, err)
	var ne *strconv.NumError
	fmt.Println(errors.As(err, &ne), ne.Func, errors.Is(err, strconv.ErrSyntax))
}
