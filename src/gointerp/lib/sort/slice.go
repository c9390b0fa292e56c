// The slice access of Slice, SliceStable and SliceIsSorted: the length of
// the slice an interface holds and the swap of two of its elements are
// natives (lib/sort.cpp), so sorting needs no reflection.
package sort

// sliceValue stands for the reflection value of the slice being sorted.
type sliceValue struct{ x any }

// Len is the slice's length.
func (v sliceValue) Len() int { return length(v.x) }

func reflectValueOf(x any) sliceValue { return sliceValue{x} }

// reflectSwapper gives the function swapping two elements of the slice x
// holds; it panics at once when x holds no slice.
func reflectSwapper(x any) func(i, j int) {
	length(x)
	return func(i, j int) { swap(x, i, j) }
}

// length is the length of the slice x holds; it panics when x holds none.
func length(x any) int

// swap swaps the elements i and j of the slice x holds.
func swap(x any, i, j int)
