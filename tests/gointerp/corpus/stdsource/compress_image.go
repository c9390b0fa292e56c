// Standard packages compiled from Go's own source tree: compress/*, encoding,
// image, image/color, image/color/palette, image/draw and index/suffixarray.
package main

import (
	"bytes"
	"compress/bzip2"
	"compress/flate"
	"compress/gzip"
	"compress/lzw"
	"compress/zlib"
	"encoding"
	"fmt"
	"image"
	"image/color"
	"image/color/palette"
	"image/draw"
	"index/suffixarray"
	"io"
	"sort"
	"strings"
)

func main() {
	data := []byte(strings.Repeat("hello gzip world ", 50))
	var b bytes.Buffer
	zw := gzip.NewWriter(&b)
	zw.Name = "x.txt"
	zw.Write(data)
	zw.Close()
	fmt.Println(b.Len())
	zr, err := gzip.NewReader(&b)
	if err != nil {
		fmt.Println(err)
		return
	}
	out, err := io.ReadAll(zr)
	fmt.Println(len(out), err, bytes.Equal(out, data), zr.Name)
	var b2 bytes.Buffer
	fw, _ := flate.NewWriter(&b2, flate.BestCompression)
	fw.Write(data)
	fw.Close()
	fmt.Println(b2.Len())
	var b3 bytes.Buffer
	zl := zlib.NewWriter(&b3)
	zl.Write(data)
	zl.Close()
	fmt.Println(b3.Bytes()[:4])
	var b4 bytes.Buffer
	lw := lzw.NewWriter(&b4, lzw.LSB, 8)
	lw.Write(data)
	lw.Close()
	lr := lzw.NewReader(&b4, lzw.LSB, 8)
	o4, _ := io.ReadAll(lr)
	fmt.Println(b4.Len(), len(o4))
	_, err = io.ReadAll(bzip2.NewReader(strings.NewReader("BZh9")))
	fmt.Println(err)
	var _ encoding.TextMarshaler
	img := image.NewRGBA(image.Rect(0, 0, 4, 4))
	draw.Draw(img, img.Bounds(), &image.Uniform{color.RGBA{1, 2, 3, 255}}, image.Point{}, draw.Src)
	fmt.Println(img.At(2, 2), img.Bounds(), len(palette.Plan9))
	gray := color.GrayModel.Convert(color.RGBA{100, 150, 200, 255})
	fmt.Println(gray)
	idx := suffixarray.New([]byte("banana"))
	offs := idx.Lookup([]byte("an"), -1)
	sort.Ints(offs)
	fmt.Println(offs)
}
