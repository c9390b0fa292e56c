// os/user: accounts and groups looked up by name and id, the current user,
// group lists, and the errors of unknown names and ids.
package main

import (
	"errors"
	"fmt"
	"os/user"
	"strconv"
)

func main() {
	u, err := user.Lookup("root")
	fmt.Println(u.Uid, u.Gid, u.Username, err)
	u2, err := user.LookupId("0")
	fmt.Println(u2.Username, u2.Uid == u.Uid, u2.HomeDir == u.HomeDir, err)
	g, err := user.LookupGroupId("0")
	fmt.Println(g.Gid, err)
	g2, err := user.LookupGroup(g.Name)
	fmt.Println(g2.Gid, g2.Name == g.Name, err)
	ids, err := u.GroupIds()
	fmt.Println(len(ids) > 0, ids[0], err)
	cur, err := user.Current()
	fmt.Println(cur != nil, err)
	_, err = user.Lookup("no-such-user-x43")
	var uue user.UnknownUserError
	fmt.Println(err, errors.As(err, &uue))
	_, err = user.LookupId("4000000")
	fmt.Println(err)
	_, err = user.LookupGroup("no-such-group-x43")
	fmt.Println(err)
	_, err = user.LookupGroupId("4000000")
	fmt.Println(err)
	bad := &user.User{Username: "x", Gid: "g"}
	_, err = bad.GroupIds()
	fmt.Println(err)
	fmt.Println(user.UnknownUserIdError(7), user.UnknownGroupIdError("8"), strconv.Itoa(1))
}
