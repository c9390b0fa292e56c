package main

import (
	"bytes"
	"fmt"
	"go/ast"
	"go/build/constraint"
	"go/constant"
	"go/doc"
	"go/format"
	"go/parser"
	"go/printer"
	"go/scanner"
	"go/token"
	"go/types"
	"math"
	"sort"
	"strings"
)

const src = `// Package shapes computes areas.
package shapes

import "math"

// Shape has an area.
type Shape interface { Area() float64 }

// Circle is round.
type Circle struct { R float64 }

// Area of the circle.
func (c Circle) Area() float64 { return math.Pi*c.R*c.R }

// Square has four sides.
type Square struct{ S float64 }

func (s *Square) Area() float64 {return s.S*s.S}

const (
	Big = 1 << 70
	Ratio = Big / 3.0
	Name = "shapes" + "!"
)

// Total adds areas.
func Total(shapes ...Shape) (sum float64) {
	for _, s := range shapes { sum += s.Area() }
	return
}

var All = Total(Circle{1}, &Square{2})
`

// A stand-in for package math: only what the source uses.
type mathImporter struct{}

func (mathImporter) Import(path string) (*types.Package, error) {
	if path != "math" {
		return nil, fmt.Errorf("no package %q", path)
	}
	pkg := types.NewPackage("math", "math")
	pi := types.NewConst(token.NoPos, pkg, "Pi", types.Typ[types.UntypedFloat], constant.MakeFloat64(math.Pi))
	pkg.Scope().Insert(pi)
	pkg.MarkComplete()
	return pkg, nil
}

func main() {
	fset := token.NewFileSet()

	// Tokens.
	var s scanner.Scanner
	line := []byte("x := a[i] + 0x1F // note")
	s.Init(fset.AddFile("line.go", -1, len(line)), line, nil, scanner.ScanComments)
	for {
		pos, tok, lit := s.Scan()
		if tok == token.EOF {
			break
		}
		fmt.Printf("%s %s %q\n", fset.Position(pos), tok, lit)
	}

	// Parsing, with and without faults.
	f, err := parser.ParseFile(fset, "shapes.go", src, parser.ParseComments)
	if err != nil {
		fmt.Println("parse:", err)
		return
	}
	_, err = parser.ParseFile(fset, "bad.go", "package p\nfunc f( {\n}\nvar = 1\n", 0)
	if list, ok := err.(scanner.ErrorList); ok {
		for _, e := range list {
			fmt.Println("error:", e)
		}
	}
	counts := map[string]int{}
	ast.Inspect(f, func(n ast.Node) bool {
		if n != nil {
			counts[fmt.Sprintf("%T", n)]++
		}
		return true
	})
	var kinds []string
	for k, n := range counts {
		kinds = append(kinds, fmt.Sprintf("%s=%d", k, n))
	}
	sort.Strings(kinds)
	fmt.Println(strings.Join(kinds, " "))
	expr, _ := parser.ParseExpr("a + b*2")
	ast.Print(nil, expr)

	// Type checking.
	info := &types.Info{
		Types: map[ast.Expr]types.TypeAndValue{},
		Defs:  map[*ast.Ident]types.Object{},
		Uses:  map[*ast.Ident]types.Object{},
	}
	conf := types.Config{Importer: mathImporter{}}
	pkg, err := conf.Check("example.com/shapes", fset, []*ast.File{f}, info)
	fmt.Println("check:", pkg.Path(), err)
	scope := pkg.Scope()
	for _, name := range scope.Names() {
		obj := scope.Lookup(name)
		fmt.Printf("%s: %s\n", name, obj)
		if c, ok := obj.(*types.Const); ok {
			fmt.Println("  value", c.Val().ExactString(), c.Val().Kind())
		}
	}
	shape := scope.Lookup("Shape").Type().Underlying().(*types.Interface)
	for _, name := range []string{"Circle", "Square"} {
		t := scope.Lookup(name).Type()
		fmt.Println(name, types.Implements(t, shape), types.Implements(types.NewPointer(t), shape))
		mset := types.NewMethodSet(types.NewPointer(t))
		for i := 0; i < mset.Len(); i++ {
			fmt.Println("  ", mset.At(i))
		}
	}
	var uses []string
	for id, obj := range info.Uses {
		uses = append(uses, fmt.Sprintf("%s %s -> %s", fset.Position(id.Pos()), id.Name, obj.Name()))
	}
	sort.Strings(uses)
	fmt.Println(len(uses), uses[0], uses[len(uses)-1])

	// Type faults, all of them.
	bad, _ := parser.ParseFile(fset, "faults.go", "package p\nvar x int = \"s\"\nfunc f() { y := 1 }\nvar z = undefinedName\n", 0)
	conf2 := types.Config{Error: func(err error) { fmt.Println("type error:", err) }}
	conf2.Check("p", fset, []*ast.File{bad}, nil)

	// Constants.
	big := constant.Shift(constant.MakeInt64(1), token.SHL, 100)
	third := constant.BinaryOp(constant.MakeInt64(1), token.QUO, constant.MakeInt64(3))
	fmt.Println(big, big.Kind(), third, third.Kind(), constant.Compare(big, token.GTR, third))
	fmt.Println(constant.MakeString("a\tb"), constant.ToInt(constant.MakeFloat64(4.0)))

	// Formatting and printing.
	out, err := format.Source([]byte(src))
	fmt.Printf("%s%v\n", out, err)
	for _, d := range f.Decls {
		if fd, ok := d.(*ast.FuncDecl); ok && fd.Name.Name == "Total" {
			fd.Name.Name = "Sum"
		}
	}
	var buf bytes.Buffer
	cfg := printer.Config{Mode: printer.UseSpaces | printer.TabIndent, Tabwidth: 4}
	cfg.Fprint(&buf, fset, f.Decls[len(f.Decls)-2])
	fmt.Println(buf.String())

	// Documentation.
	f2, _ := parser.ParseFile(fset, "shapes.go", src, parser.ParseComments)
	dp, err := doc.NewFromFiles(fset, []*ast.File{f2}, "example.com/shapes")
	fmt.Println(dp.Name, dp.ImportPath, err)
	fmt.Printf("%q\n", dp.Synopsis(dp.Doc))
	for _, t := range dp.Types {
		fmt.Printf("type %s %q methods=%d\n", t.Name, t.Doc, len(t.Methods))
	}
	for _, fn := range dp.Funcs {
		fmt.Printf("func %s %q\n", fn.Name, fn.Doc)
	}

	// Build constraints.
	expr2, err := constraint.Parse("//go:build linux && (amd64 || arm64) && !cgo")
	fmt.Println(expr2, err, expr2.Eval(func(tag string) bool { return tag == "linux" || tag == "arm64" }))
}
