#TWO $X / RETURN $X / ##
