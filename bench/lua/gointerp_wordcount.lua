-- Lua's side of gointerp_runtime_bench's word count: the same 1 MB of words
-- (the same generator), counted into a table; only the counting is timed.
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
local best = math.huge
for rep = 1, 5 do
  local t = os.clock()
  local m = {}
  for i = 1, #words do
    local w = words[i]
    m[w] = (m[w] or 0) + 1
  end
  best = math.min(best, os.clock() - t)
end
print(string.format("%d words counted in %.2f ms (best of 5)", #words, best * 1000))
