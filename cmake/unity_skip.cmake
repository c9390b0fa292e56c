# Sources compiled on their own in a unity build (VARNETTA_UNITY): each has a
# file-local name that clashes with one in another file of its batch. Renaming
# the name is the better mend where it is cheap; a file listed here costs a
# compile of its own. Paths from the project root.
set(VARNETTA_UNITY_SKIP
)
# Targets built file by file, where most files share a file-local name (none
# at present).
set(VARNETTA_UNITY_OFF
)
