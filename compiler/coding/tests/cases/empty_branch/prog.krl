-- An empty first branch succeeds at once; the second is never reached.
#MAIN
  #R(a)
##
#R ;; a ##
