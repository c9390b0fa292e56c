package main

const main = 1
