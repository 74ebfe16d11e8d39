"""What a host sends with the site (policy.py), and a local host that sends
it so (python3 -m web.host.serve)."""
