-- Long entries break before blank-flagged items at 80, and before any item that would pass
-- 128 characters; an item may end exactly at column 80.
#MAIN
  $A := a;
  $D := $A !! (. 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 .);
  $D := $A !! (. 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 2 .);
  $D := $A !! (. $Variable1 $Variable2 $Variable3 $Variable4 $Variable5 $Variable6
         $Variable7 $Variable8 $Variable9 $Variable10 $Variable11 $Variable12 .)
##
