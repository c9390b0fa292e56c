package main

import (
	"encoding/json"
	"fmt"
)

type Item struct {
	ID    int      `json:"id"`
	Name  string   `json:"name"`
	Price float64  `json:"price"`
	Tags  []string `json:"tags"`
	Inner struct {
		On bool `json:"on"`
	} `json:"inner"`
	Ptr   *int
	Count int `json:",string"`
}

func main() {
	var it Item
	err := json.Unmarshal([]byte(`{"id":7,"NAME":"widget","price":9.5,"tags":["a","b"],"inner":{"on":true},"ptr":3,"unknown":1,"Count":"12"}`), &it)
	fmt.Printf("%+v %v %v\n", it.Inner, err, *it.Ptr)
	fmt.Println(it.ID, it.Name, it.Price, it.Tags, it.Count)
	var list []Item
	err = json.Unmarshal([]byte(`[{"id":1},{"id":2,"tags":null}]`), &list)
	fmt.Println(len(list), list[1].ID, list[1].Tags == nil, err)
	it2 := Item{Name: "keep", Tags: []string{"old"}}
	json.Unmarshal([]byte(`{"id":5}`), &it2)
	fmt.Println(it2.Name, it2.Tags, it2.ID)
}
