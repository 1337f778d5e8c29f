#pragma default _Color 0 1 0 1
uniform vec4 _Color;
