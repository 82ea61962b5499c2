# Copies the content folder FROM to TO without the generators that wrote parts of it (make_*.py)
# and what Python leaves beside them: they belong to the repository, not to the program. EXTRA
# names folders the build made (the sounds, the fonts) that go in too.
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
foreach(extra ${EXTRA})
  file(COPY ${extra} DESTINATION ${TO})
endforeach()
# The list of every file, for where a folder cannot be listed (an Android package's assets).
file(GLOB_RECURSE files RELATIVE ${TO} ${TO}/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${TO}/files.txt "${listing}\n")
