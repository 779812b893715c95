-- The expression forms of the report, within the statement of a warning.
#M
  $Q := 1
##
#R
  / $A := a;
    $D := (. 'it''s' NULL $$ LAST #M $V #F(1 2) #LEN($A) $A[1] $A.b - 3 COPY($A) .) !! $A /
##
#F
  / RETURN 1 /
##
