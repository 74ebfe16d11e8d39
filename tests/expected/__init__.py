"""What the tests expect, read from tests/data/, where it is written once
for the C++ and the Python tests alike: shown (what the windows must show),
cases (the Calculate command's shared cases) and language_choice (which
catalogue speaks the languages a user asks for). Every Python test and the
benchmarks import them from here; headers writes the same tables as the
C++ headers that the C++ tests and the benchmark include."""
