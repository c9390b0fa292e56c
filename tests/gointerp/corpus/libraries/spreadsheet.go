// The spreadsheet library: a workbook built cell by cell (text, numbers,
// booleans, dates, formulas, styles), written to its zip form, read back
// and printed; the errors of what is not a workbook.
package main

import (
	"bytes"
	"fmt"
	"os"
	"path/filepath"
	"time"

	"varnetta/lib/spreadsheet"
)

func main() {
	f := xlsx.NewFile()
	sh, err := f.AddSheet("Hosts")
	fmt.Println(err)
	_, err = f.AddSheet("Hosts")
	fmt.Println(err)
	_, err = f.AddSheet("a name far longer than thirty-one characters")
	fmt.Println(err)

	head := sh.AddRow()
	for _, h := range []string{"host", "entries", "ratio", "up", "seen", "total"} {
		c := head.AddCell()
		c.SetString(h)
		st := xlsx.NewStyle()
		st.Font.Bold = true
		st.Fill = *xlsx.NewFill("solid", "FFCCCCCC", "FF000000")
		st.ApplyFont, st.ApplyFill = true, true
		c.SetStyle(st)
	}
	seen := time.Date(2024, 3, 9, 14, 30, 0, 0, time.UTC)
	for i, h := range []string{"alpha", "beta", "gamma & <delta>"} {
		r := sh.AddRow()
		r.AddCell().SetString(h)
		r.AddCell().SetInt(1000 * (i + 1))
		r.AddCell().SetFloatWithFormat(0.25*float64(i+1), "0.00%")
		r.AddCell().SetBool(i%2 == 0)
		r.AddCell().SetDateTime(seen.Add(time.Duration(i) * 36 * time.Hour))
		r.AddCell().SetFormula(fmt.Sprintf("B%d*2", i+2))
	}
	sh.SetColWidth(0, 0, 24)
	other, _ := f.AddSheet("Notes")
	other.AddRow().AddCell().SetValue("values of any kind")
	other.AddRow().AddCell().SetValue(int64(-7))
	other.AddRow().AddCell().SetValue(3.5)
	other.Cell(5, 2).SetString("far cell")

	var buf bytes.Buffer
	fmt.Println(f.Write(&buf), buf.Len() > 0)

	back, err := xlsx.OpenBinary(buf.Bytes())
	fmt.Println(err, len(back.Sheets))
	for _, s := range back.Sheets {
		fmt.Println("sheet", s.Name, s.MaxRow, s.MaxCol)
		for _, r := range s.Rows {
			for _, c := range r.Cells {
				v, err := c.FormattedValue()
				fmt.Printf("  %v %q %q %q %v\n", c.Type(), c.Value, v, c.Formula(), err)
			}
		}
	}
	h := back.Sheet["Hosts"]
	n, err := h.Cell(1, 1).Int()
	fmt.Println(n, err)
	when, err := h.Cell(2, 4).GetTime(false)
	fmt.Println(when.UTC(), err)
	fmt.Println(h.Cell(1, 3).Bool(), h.Cell(2, 3).Bool(), h.Cell(0, 0).GetStyle().Font.Bold)
	fl, err := h.Cell(3, 2).Float()
	fmt.Println(fl, err)

	// Through a file, and as a slice of texts.
	dir, err := os.MkdirTemp("", "sheet")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	path := filepath.Join(dir, "hosts.xlsx")
	fmt.Println(f.Save(path))
	rows, err := xlsx.FileToSlice(path)
	fmt.Println(rows, err)

	_, err = xlsx.OpenBinary([]byte("not a workbook"))
	fmt.Println(err)
	_, err = xlsx.OpenFile(filepath.Join(dir, "missing.xlsx"))
	fmt.Println(err != nil)
}
