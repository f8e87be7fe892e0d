-- From the start of the program to its first drawn frame.
launch()
report("launch", launch_seconds(), "s")
