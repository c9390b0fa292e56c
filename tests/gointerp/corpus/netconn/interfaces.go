// The host's interfaces, read so that the output does not depend on the
// host: the loopback interface, its flags and addresses, and the look-ups
// by index and name.
package main

import (
	"fmt"
	"net"
)

func main() {
	list, err := net.Interfaces()
	fmt.Println(len(list) > 0, err)
	var lo *net.Interface
	for i := range list {
		if list[i].Flags&net.FlagLoopback != 0 {
			lo = &list[i]
			break
		}
	}
	if lo == nil {
		fmt.Println("no loopback interface")
		return
	}
	fmt.Println(lo.Flags&(net.FlagUp|net.FlagLoopback), lo.Index > 0, lo.MTU > 0, len(lo.HardwareAddr))
	addrs, err := lo.Addrs()
	has := false
	for _, a := range addrs {
		if a.String() == "127.0.0.1/8" {
			has = true
			fmt.Println(a.Network(), a.(*net.IPNet).IP.To4() != nil)
		}
	}
	fmt.Println(has, err)
	byIndex, err := net.InterfaceByIndex(lo.Index)
	fmt.Println(byIndex.Name == lo.Name, err)
	byName, err := net.InterfaceByName(lo.Name)
	fmt.Println(byName.Index == lo.Index, err)
	all, err := net.InterfaceAddrs()
	fmt.Println(len(all) >= len(addrs), err)
	_, err = net.InterfaceByIndex(0)
	fmt.Println(err)
	_, err = net.InterfaceByName("")
	fmt.Println(err)
	_, err = net.InterfaceByName("no-such-interface0")
	fmt.Println(err)
	var nilIface *net.Interface
	_, err = nilIface.Addrs()
	fmt.Println(err)
	fmt.Println(net.Flags(0), net.FlagUp|net.FlagMulticast, net.FlagBroadcast|net.FlagPointToPoint)
}
