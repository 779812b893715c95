-- An empty first branch succeeds at once (with NULL); the second is never reached.
#MAIN
  PRINT #R(b)
##
#R ;; b / RETURN b / ##
