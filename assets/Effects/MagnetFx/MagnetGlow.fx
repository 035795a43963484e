# Magnet glow while the magnet booster shakes and pulls: a pulsing aura and sparks to the tips.
duration 1.0
loop 1
rate 40
max 60
lifetime 0.4 0.8
shape sphere 0.9
speed 0.2 0.6
gravity 0 -0.5 0
drag 1.0
space local
size 0.0 0.1
size 0.5 0.35
size 1.0 0.0
color 0.0 #a0e0ffff
color 0.5 #60a0ffc0
color 1.0 #4060ff00
spin -45 45
sprite Glow
blend additive
