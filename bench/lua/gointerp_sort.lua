-- Lua's side of gointerp_lua_bench's sort (bench/go/sort.go): 1M
-- pseudo-random ints from the same generator through table.sort. Prints the
-- checksum line, then the CPU seconds taken: `lua5.4 gointerp_sort.lua`.
local t0 = os.clock()
local seed = 12345
local a = {}
for i = 1, 1000000 do
  seed = (seed * 6364136223846793005 + 1442695040888963407) & 0xffffffffffffffff
  a[i] = seed >> 33
end
table.sort(a)
local sum = 0
for i = 1, #a do sum = sum + a[i] * i end
local line = string.format("%d %d %d %d %d", #a, a[1], a[#a // 2 + 1], a[#a], sum)
local dt = os.clock() - t0
print(line)
print(dt)
