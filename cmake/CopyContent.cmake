# Copies the content folder FROM to TO without the generators that wrote parts of it (make_*.py)
# and what Python leaves beside them: they belong to the repository, not to the program.
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
