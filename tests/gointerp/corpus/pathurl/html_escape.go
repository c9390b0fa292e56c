package main

import (
	"fmt"
	"html"
)

func main() {
	for _, s := range []string{"", "plain", `<a href="x">Tom & 'Jerry'</a>`, "&amp;&lt;", "ünïcode <>"} {
		e := html.EscapeString(s)
		fmt.Printf("%q -> %q -> %q\n", s, e, html.UnescapeString(e))
	}
	for _, s := range []string{
		"&amp;&lt;&gt;&quot;&#39;&apos;",
		"&#65;&#x42;&#X43;&#0;&#x80;&#x9F;&#xD800;&#x110000;&#1234567890123;",
		"&#;&#x;&#a;&#", "&", "a&b", "&&amp", "&ampx", "&amp", "&notit;", "&notin;", "&noti",
		"&NotEqualTilde;", "&nbsp;&copy&reg;", "&unknown;", "&acE;", "trailing &", "&#x100000041;",
		"&lt&gt", "&LT;", "&Aacute", "&aacute;x",
	} {
		fmt.Printf("%q -> %q\n", s, html.UnescapeString(s))
	}
}
