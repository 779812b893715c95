-- FORALL over the selectors and branches of a tree is no form the lint reads.
#MAIN
  $T := <. a: 1 .>;
  FORALL $S BRANCHES $B IN $T DO $U := $B OD
##
#LATER
  / RETURN 1 /
##
