-- Lua's side of gointerp_lua_bench's string building (bench/go/strings.go):
-- ~1 MB of small pieces gathered in a table and joined with table.concat,
-- then 1M ints through tostring joined with commas. Prints the checksum
-- line, then the CPU seconds taken: `lua5.4 gointerp_strings.lua`.
local t0 = os.clock()
local pieces = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", " ", "."}
local parts, size, i = {}, 0, 0
while size < 1 << 20 do
  local p = pieces[i % #pieces + 1]
  parts[#parts + 1] = p
  size = size + #p
  i = i + 1
end
local built = table.concat(parts)

local nums = {}
for k = 0, 999999 do nums[k + 1] = tostring(k * 7) end
local joined = table.concat(nums, ",")

local mid = #built // 2
local line = string.format("%d [%s] %d %s", #built, built:sub(mid + 1, mid + 16), #joined, joined:sub(-20))
local dt = os.clock() - t0
print(line)
print(dt)
