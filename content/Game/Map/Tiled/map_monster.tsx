<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_monster" tilewidth="32" tileheight="32" tilecount="64" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="256"/>
 <terraintypes>
  <terrain name="3001" tile="10"/>
  <terrain name="3003" tile="11"/>
  <terrain name="3005" tile="12"/>
  <terrain name="3006" tile="13"/>
  <terrain name="3008" tile="14"/>
  <terrain name="3009" tile="15"/>
  <terrain name="3011" tile="16"/>
  <terrain name="3012" tile="17"/>
  <terrain name="3013" tile="18"/>
  <terrain name="3024" tile="19"/>
  <terrain name="3068" tile="30"/>
 </terraintypes>
</tileset>
