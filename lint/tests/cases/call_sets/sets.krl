-- A call of R before its header holds the set made at the call, one after it R's own set.
-- The pattern #P before P's header shares its set with the later COPY(#P()): the closure
-- gives the pattern node what P returns, and so the COPY sees it too.
#MAIN
  $A := COPY(#R())
##
#R
  / RETURN 1 /
##
#S
  / $B := COPY(#R()) /
##
#Q
  $X := #P / $Y := COPY(#P()) /
##
#P
  / RETURN 'a b' /
##
