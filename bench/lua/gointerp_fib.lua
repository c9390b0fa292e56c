-- Lua's side of gointerp_runtime_bench's fib(30): `lua5.4 gointerp_fib.lua`
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
local t = os.clock()
local r = fib(30)
print(string.format("fib(30) = %d in %.1f ms", r, (os.clock() - t) * 1000))
