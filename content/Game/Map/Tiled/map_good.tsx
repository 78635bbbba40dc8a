<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_good" tilewidth="32" tileheight="32" tilecount="184" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="736"/>
 <terraintypes>
  <terrain name="1001" tile="20"/>
  <terrain name="1004" tile="21"/>
  <terrain name="1006" tile="22"/>
  <terrain name="1500" tile="23"/>
  <terrain name="2001" tile="24"/>
  <terrain name="2002" tile="25"/>
  <terrain name="2016" tile="26"/>
  <terrain name="9001" tile="64"/>
  <terrain name="9002" tile="65"/>
  <terrain name="9003" tile="66"/>
  <terrain name="9004" tile="67"/>
  <terrain name="9005" tile="68"/>
  <terrain name="9006" tile="69"/>
  <terrain name="9007" tile="70"/>
  <terrain name="9008" tile="71"/>
  <terrain name="9009" tile="72"/>
  <terrain name="1101" tile="182"/>
 </terraintypes>
</tileset>
