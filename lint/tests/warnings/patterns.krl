-- Checks inside patterns: tree patterns, typed alternatives, the list pattern of a pattern
-- assignment, iterative and optional patterns.
#M
  $Q := 1
##
#R
  <. a: $X / $X !!:= 1 / .>
  ( / $Y := $X !! 2 / 'a' ! 'b' )
  $P := (. / $Z := $X !! 3 / .)
  (* / $Z := $X !! 4 / *)
  [ / $Z := $X !! 5 / ]
  <* b: 1, $K : / $Z := $K !! 6 / $W *>
##
