-- Index, selector, name, COPY and the built-in rules.
#MAIN
  $A := $X[$I + 1] . s;
  $B := name :: (. a .);
  $C := COPY($X);
  $G := #LEN($X) + #ATOM($X);
  $H := #IMPLODE($X b);
  $K := #EXPLODE($X)
##
