-- Lua's side of the word count in gointerp_runtime_bench: the same 1 MB of
-- words (the same generator), counted into a table; only the counting is
-- timed (best of 5). With the argument "once" (gointerp_lua_bench, whose Go
-- side is bench/go/wordcount.go) the whole program is timed once: making
-- the words, counting them and the checksum line, then the CPU seconds.
local once = arg[1] == "once"
local t0 = os.clock()
local vocab = {}
local seed = 12345
local function rnd()
  seed = (seed * 6364136223846793005 + 1442695040888963407) & 0xffffffffffffffff
  return (seed >> 33)
end
for i = 1, 1000 do
  local n = 3 + rnd() % 8
  local w = {}
  for j = 1, n do w[j] = string.char(97 + rnd() % 26) end
  vocab[i] = table.concat(w)
end
local words, size = {}, 0
while size < 1000000 do
  local w = vocab[1 + rnd() % 1000]
  words[#words + 1] = w
  size = size + #w + 1
end
local function count()
  local m = {}
  for i = 1, #words do
    local w = words[i]
    m[w] = (m[w] or 0) + 1
  end
  return m
end
if once then
  local m = count()
  -- Independent of the table's order: distinct words and the sum of the
  -- squared counts.
  local distinct, sq = 0, 0
  for _, c in pairs(m) do
    distinct = distinct + 1
    sq = sq + c * c
  end
  local line = string.format("%d words, %d distinct, sum of squares %d", #words, distinct, sq)
  local dt = os.clock() - t0
  print(line)
  print(dt)
  return
end
local best = math.huge
for rep = 1, 5 do
  local t = os.clock()
  count()
  best = math.min(best, os.clock() - t)
end
print(string.format("%d words counted in %.2f ms (best of 5)", #words, best * 1000))
