-- FORALL over the elements of a list, the branches of a tree and a number.
#MAIN
  FORALL $E IN (. a b .) DO PRINT $E OD;
  FORALL $S BRANCHES $B IN <. x: 1 .> DO PRINT $B OD;
  FORALL $E IN #LEN($E) DO BREAK OD
##
