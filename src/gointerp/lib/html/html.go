package html

import "strings"

var htmlEscaper = strings.NewReplacer(
	`&`, "&amp;",
	`'`, "&#39;",
	`<`, "&lt;",
	`>`, "&gt;",
	`"`, "&#34;",
)

func EscapeString(s string) string {
	return htmlEscaper.Replace(s)
}

func UnescapeString(s string) string
