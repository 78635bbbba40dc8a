<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_boss" tilewidth="32" tileheight="32" tilecount="64" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="256"/>
 <terraintypes>
  <terrain name="5002" tile="0"/>
 </terraintypes>
</tileset>
