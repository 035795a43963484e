# Bomb blast at the end of bonus time: a flash, a ring of sparks and a puff of smoke (twelve in a pool).
duration 0.8
loop 0
burst 0.0 1
burst 0.0 40
burst 0.05 16
max 60
lifetime 0.35 0.8
shape sphere 0.15
speed 2.5 5.0
gravity 0 -4 0
drag 3.0
space world
size 0.0 0.5
size 0.2 0.35
size 1.0 0.05
color 0.0 #ffffffff
color 0.15 #ffe060ff
color 0.5 #ff7020e0
color 1.0 #40404000
spin -180 180
sprite Spark
blend additive
