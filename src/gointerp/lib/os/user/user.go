package user

import (
	"fmt"
	"strconv"
	"strings"
	"sync"
)

// User is a user account.
type User struct {
	// Uid is the user's id, a decimal number on POSIX systems.
	Uid string
	// Gid is the id of the user's primary group.
	Gid string
	// Username is the login name.
	Username string
	// Name is the full name (the first comma-separated part of the
	// account's comment field).
	Name string
	// HomeDir is the home folder.
	HomeDir string
}

// Group is a group of users.
type Group struct {
	Gid  string
	Name string
}

// UnknownUserIdError is returned by LookupId when no user has the id.
type UnknownUserIdError int

func (e UnknownUserIdError) Error() string {
	return "user: unknown userid " + strconv.Itoa(int(e))
}

// UnknownUserError is returned by Lookup when no user has the name.
type UnknownUserError string

func (e UnknownUserError) Error() string {
	return "user: unknown user " + string(e)
}

// UnknownGroupIdError is returned by LookupGroupId when no group has the id.
type UnknownGroupIdError string

func (e UnknownGroupIdError) Error() string {
	return "group: unknown groupid " + string(e)
}

// UnknownGroupError is returned by LookupGroup when no group has the name.
type UnknownGroupError string

func (e UnknownGroupError) Error() string {
	return "group: unknown group " + string(e)
}

func getuid() int
func lookupPasswd(byName bool, name string, id int) (uid, gid int, username, gecos, home string, found bool, errText string)
func lookupGroup(byName bool, name string, id int) (gid int, gname string, found bool, errText string)
func groupList(username string, gid int) (gids []int, ok bool)

func newUser(uid, gid int, username, gecos, home string) *User {
	if i := strings.Index(gecos, ","); i >= 0 {
		gecos = gecos[:i]
	}
	return &User{Uid: strconv.Itoa(uid), Gid: strconv.Itoa(gid), Username: username, Name: gecos, HomeDir: home}
}

var current struct {
	once sync.Once
	u    *User
	err  error
}

// Current returns the current user (looked up once; each call gets a
// copy).
func Current() (*User, error) {
	current.once.Do(func() { current.u, current.err = lookupUid(getuid()) })
	if current.err != nil {
		return nil, current.err
	}
	u := *current.u
	return &u, nil
}

func lookupUid(id int) (*User, error) {
	uid, gid, name, gecos, home, found, errText := lookupPasswd(false, "", id)
	if errText != "" {
		return nil, fmt.Errorf("user: lookup userid %d: %s", id, errText)
	}
	if !found {
		return nil, UnknownUserIdError(id)
	}
	return newUser(uid, gid, name, gecos, home), nil
}

// Lookup looks a user up by login name.
func Lookup(username string) (*User, error) {
	if u, err := Current(); err == nil && u.Username == username {
		return u, err
	}
	uid, gid, name, gecos, home, found, errText := lookupPasswd(true, username, 0)
	if errText != "" {
		return nil, fmt.Errorf("user: lookup username %s: %s", username, errText)
	}
	if !found {
		return nil, UnknownUserError(username)
	}
	return newUser(uid, gid, name, gecos, home), nil
}

// LookupId looks a user up by id.
func LookupId(uid string) (*User, error) {
	if u, err := Current(); err == nil && u.Uid == uid {
		return u, err
	}
	id, err := strconv.Atoi(uid)
	if err != nil {
		return nil, err
	}
	return lookupUid(id)
}

// LookupGroup looks a group up by name.
func LookupGroup(name string) (*Group, error) {
	gid, gname, found, errText := lookupGroup(true, name, 0)
	if errText != "" {
		return nil, fmt.Errorf("user: lookup groupname %s: %s", name, errText)
	}
	if !found {
		return nil, UnknownGroupError(name)
	}
	return &Group{Gid: strconv.Itoa(gid), Name: gname}, nil
}

// LookupGroupId looks a group up by id.
func LookupGroupId(gid string) (*Group, error) {
	id, err := strconv.Atoi(gid)
	if err != nil {
		return nil, err
	}
	g, gname, found, errText := lookupGroup(false, "", id)
	if errText != "" {
		return nil, fmt.Errorf("user: lookup groupid %d: %s", id, errText)
	}
	if !found {
		return nil, UnknownGroupIdError(strconv.Itoa(id))
	}
	return &Group{Gid: strconv.Itoa(g), Name: gname}, nil
}

// GroupIds returns the ids of the groups the user is a member of.
func (u *User) GroupIds() ([]string, error) {
	gid, err := strconv.Atoi(u.Gid)
	if err != nil {
		return nil, fmt.Errorf("user: list groups for %s: invalid gid %q", u.Username, u.Gid)
	}
	gids, ok := groupList(u.Username, gid)
	if !ok {
		return nil, fmt.Errorf("user: %q is a member of more than %d groups", u.Username, 2048)
	}
	out := make([]string, len(gids))
	for i, g := range gids {
		out[i] = strconv.Itoa(g)
	}
	return out, nil
}
