-- Lua's side of fib(30) in gointerp_runtime_bench and gointerp_lua_bench:
-- `lua5.4 gointerp_fib.lua`; with the argument "once" (as gointerp_lua_bench
-- runs it) the result line, then the CPU seconds taken.
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
local t = os.clock()
local r = fib(30)
local dt = os.clock() - t
if arg[1] == "once" then
  print(string.format("fib(30) = %d", r))
  print(dt)
else
  print(string.format("fib(30) = %d in %.1f ms", r, dt * 1000))
end
